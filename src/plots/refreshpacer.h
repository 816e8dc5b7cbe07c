#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <functional>

class QScreen;

namespace plots {

// Runs `refresh` from the event loop after a request, at most once per display
// period however often it is asked: many requests in one period give one
// refresh, with the latest state, at the period's end.
class RefreshPacer : public QObject {
    Q_OBJECT

  public:
    explicit RefreshPacer(std::function<void()> refresh, QObject* parent = nullptr);

    void request();
    // Nothing pending any more (the refresh was done some other way).
    void cancel() { deferred_.stop(); }

    int periodMs() const { return periodMs_; }
    // How many refreshes ran, and the shortest time between two of them (ms).
    int refreshCount() const { return refreshCount_; }
    qint64 shortestIntervalMs() const { return shortestIntervalMs_; }
    void setPeriodMs(int ms) { periodMs_ = ms < 1 ? 1 : ms; }

    // The time between two pictures of this screen (60 per second when it does not say).
    static int displayPeriodMs(const QScreen* screen);

  private:
    void run();

    std::function<void()> refresh_;
    int periodMs_ = 16;
    QElapsedTimer sinceLast_;
    int refreshCount_ = 0;
    qint64 shortestIntervalMs_ = -1;
    QTimer deferred_;
};

} // namespace plots
