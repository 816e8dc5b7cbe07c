#pragma once

#include <QObject>

#include <cstdint>
#include <functional>

class QSocketNotifier;

namespace panel {

// The flight's clock. One handler call per tick, never two ticks closer than
// the interval (measured from the start of one tick to the start of the next),
// never overlapping, and however late a tick comes it is still one tick: the
// flight slows down rather than jumping. The handler may switch the timer off;
// that tick still runs to its end. While another application is active no
// ticks come; they resume when this one is active again.
//
// The wait is a kernel timer (timerfd) armed for the moment the next tick may
// start and watched by the event loop, so nothing polls while waiting. Qt's
// own timers round every wait up to whole milliseconds, which at a 1 ms period
// would add most of a millisecond to every tick.
//
// At a playback rate the interval gives way to the flight's own clock: each
// tick is due when the time since the ticks started reaches `simulatedTime()`
// (the simulated time of the point that the tick records) over the rate. A late tick comes at once
// and is still one tick, so a flight that fell behind catches up step by step.
// A pause (switched off, or another application active) moves the start on,
// so that no ticks pile up behind it.
class TickTimer : public QObject {
    Q_OBJECT

  public:
    explicit TickTimer(QObject* parent = nullptr);
    ~TickTimer() override;

    std::function<void()> onTimer;
    // Told when ticks start or stop coming: switched on or off, or the
    // application becoming active or inactive while switched on.
    std::function<void(bool running)> onRunning;
    bool isRunning() const { return enabled_ && active_; }

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return intervalMs_; }
    void setInterval(int milliseconds);
    bool applicationActive() const { return active_; }

    // Seconds since the launch of the point that the next tick records.
    std::function<double()> simulatedTime;
    // The flight's clock against the world's: 1 is real time, 0.5 half speed;
    // 0 leaves the pace to the interval.
    double playbackRate() const { return rate_; }
    void setPlaybackRate(double rate);
    bool isRealTime() const { return rate_ == 1; }
    void setRealTime(bool on) { setPlaybackRate(on ? 1 : 0); }

  public Q_SLOTS:
    // Follows QGuiApplication::applicationStateChanged; tests call it directly.
    void setApplicationActive(bool active);

  private:
    void expired();
    void arm();
    void disarm();
    void anchorClock(); // the simulated time just reached is due now
    void tellRunning(bool wasRunning);
    std::int64_t dueNs() const;

    int fd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
    std::int64_t lastTickStartNs_ = -1; // monotonic clock, -1 before the first tick
    int intervalMs_ = 40;
    bool enabled_ = false;
    bool active_ = true;
    double rate_ = 0;           // 0: by the interval
    std::int64_t originNs_ = 0; // when the simulated time 0 was due (by the rate)
};

} // namespace panel
