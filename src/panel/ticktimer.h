#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

namespace panel {

// The flight's clock. One handler call per tick, never two ticks closer than
// the interval (measured from the start of one tick to the start of the next),
// never overlapping, and however late a tick comes it is still one tick: the
// flight slows down rather than jumping. The handler may switch the timer off;
// that tick still runs to its end. While another application is active no
// ticks come; they resume when this one is active again.
//
// A single-shot QTimer is armed for the time left until the next tick may
// start, so nothing polls while waiting.
class TickTimer : public QObject {
    Q_OBJECT

public:
    explicit TickTimer(QObject* parent = nullptr);

    std::function<void()> onTimer;

    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled);
    int interval() const { return intervalMs_; }
    void setInterval(int milliseconds);
    bool applicationActive() const { return active_; }

public Q_SLOTS:
    // Follows QGuiApplication::applicationStateChanged; tests call it directly.
    void setApplicationActive(bool active);

private:
    void fire();
    void arm();

    QTimer shot_;
    QElapsedTimer sinceLastTick_;
    int intervalMs_ = 40;
    bool enabled_ = false;
    bool active_ = true;
    bool inTick_ = false;
};

} // namespace panel
