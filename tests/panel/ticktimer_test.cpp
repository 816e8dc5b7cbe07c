#include "window_fixture.h"

#include "panel/ticktimer.h"

#include <QElapsedTimer>
#include <QTest>

#include <vector>

namespace {

// These tests wait on the real clock, but check only orderings that hold on
// a slow machine too: never sooner than the interval, nothing while stopped.
class TickTimerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        panel_test::application();
        timer.setApplicationActive(true);
        clock.start();
        timer.onTimer = [this] {
            starts.push_back(clock.nsecsElapsed());
            if (onTick) onTick();
        };
    }

    panel::TickTimer timer;
    QElapsedTimer clock;
    std::vector<qint64> starts;
    std::function<void()> onTick;
};

TEST_F(TickTimerTest, TicksNeverComeSoonerThanTheIntervalEvenAfterALateOne) {
    timer.setInterval(15);
    // One slow tick: the next must still wait its full interval from the
    // slow tick's start, not come at once to catch up.
    onTick = [this] {
        if (starts.size() == 2) QTest::qSleep(40);
    };
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(starts.size() >= 6, 5000);
    timer.setEnabled(false);
    for (std::size_t i = 1; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - starts[i - 1], 15'000'000) << "tick " << i;
}

TEST_F(TickTimerTest, ATickCanStopTheTimerAndStillRunsToItsEnd) {
    timer.setInterval(1);
    bool ranToEnd = false;
    onTick = [&] {
        timer.setEnabled(false);
        ranToEnd = true;
    };
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(!starts.empty(), 5000);
    QTest::qWait(30);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_TRUE(ranToEnd);
    EXPECT_FALSE(timer.isEnabled());
}

TEST_F(TickTimerTest, NoTicksWhileTheApplicationIsInactive) {
    timer.setInterval(1);
    timer.setApplicationActive(false);
    timer.setEnabled(true);
    QTest::qWait(30);
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(timer.isEnabled()) << "a pause, not a stop";
    timer.setApplicationActive(true);
    QTRY_VERIFY_WITH_TIMEOUT(!starts.empty(), 5000);
    timer.setEnabled(false);
}

TEST_F(TickTimerTest, ALongerIntervalTakesEffectAtOnce) {
    timer.setInterval(1);
    onTick = [this] {
        if (starts.size() == 2) timer.setInterval(30);
    };
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(starts.size() >= 4, 5000);
    timer.setEnabled(false);
    EXPECT_GE(starts[2] - starts[1], 30'000'000);
    EXPECT_GE(starts[3] - starts[2], 30'000'000);
}

TEST_F(TickTimerTest, InRealTimeATickIsDueAtItsSimulatedTimeAndLateOnesCatchUp) {
    // Each tick records a point 40 ms of simulated time after the last one.
    constexpr qint64 stepNs = 40'000'000;
    int steps = 0;
    timer.simulatedTime = [&] { return steps * 0.040; };
    timer.setInterval(1000); // the interval has no say in real time
    timer.setRealTime(true);
    qint64 slowTickEnd = 0;
    onTick = [&] {
        ++steps;
        if (starts.size() == 3) {
            QTest::qSleep(200);
            slowTickEnd = clock.nsecsElapsed();
        }
    };
    const qint64 origin = clock.nsecsElapsed();
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(starts.size() >= 10, 5000);
    timer.setEnabled(false);
    for (std::size_t i = 0; i < starts.size(); ++i)
        EXPECT_GE(starts[i] - origin, qint64(i) * stepNs) << "tick " << i << " came early";
    // Ticks 3 to 7 were due while tick 2 slept: they follow it at once, one
    // step each, instead of one every 40 ms.
    EXPECT_LT(starts[7] - slowTickEnd, 2 * stepNs);
    EXPECT_EQ(steps, int(starts.size()));
}

TEST_F(TickTimerTest, InRealTimeAPauseMovesTheClockOn) {
    int steps = 0;
    timer.simulatedTime = [&] { return steps * 0.020; };
    timer.setRealTime(true);
    onTick = [&] { ++steps; };
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(starts.size() >= 3, 5000);
    timer.setEnabled(false);
    QTest::qWait(150); // seven steps' worth of clock
    const std::size_t before = starts.size();
    const qint64 resumed = clock.nsecsElapsed();
    timer.setEnabled(true);
    QTRY_VERIFY_WITH_TIMEOUT(starts.size() >= before + 3, 5000);
    timer.setEnabled(false);
    // After the pause the ticks keep their 20 ms apart: nothing was owed.
    EXPECT_GE(starts[before + 2] - resumed, 2 * 20'000'000);
}

} // namespace
