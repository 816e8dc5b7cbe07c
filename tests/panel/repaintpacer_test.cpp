#include "window_fixture.h"

#include "panel/imageview.h"
#include "panel/repaintpacer.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

namespace {

// Counts the paint events that reach a widget.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
    int paints = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

class RepaintPacerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        window.resize(200, 100);
        label = new QLabel(QStringLiteral("0"), &window);
        label->setGeometry(10, 10, 100, 20);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        QCoreApplication::processEvents();
        counter = std::make_unique<PaintCounter>(label);
    }

    // Lets the event loop deliver what is posted; far quicker than the pacer's latest wait.
    static void runEvents() {
        for (int i = 0; i < 2; ++i)
            QCoreApplication::processEvents();
    }

    // The application comes first: the window needs it when made.
    QApplication& app = panel_test::application();
    QWidget window;
    QLabel* label = nullptr;
    panel::RepaintPacer pacer{&window};
    std::unique_ptr<PaintCounter> counter;
};

TEST_F(RepaintPacerTest, HoldingKeepsTheRepaintsUntilThePictureIsRefreshed) {
    pacer.setHolding(true);
    for (int i = 1; i <= 20; ++i) {
        label->setText(QString::number(i));
        runEvents();
    }
    EXPECT_EQ(counter->paints, 0) << "twenty texts, nothing painted between refreshes";
    EXPECT_EQ(label->text(), "20") << "the text itself is never late";
    pacer.paintNow();
    EXPECT_EQ(counter->paints, 1) << "one paint for all of them";
    pacer.paintNow();
    EXPECT_EQ(counter->paints, 1) << "nothing waits, nothing is painted";
}

TEST_F(RepaintPacerTest, WhatWaitsIsPaintedWhenHoldingStops) {
    pacer.setHolding(true);
    label->setText(QStringLiteral("kept"));
    runEvents();
    ASSERT_EQ(counter->paints, 0);
    pacer.setHolding(false);
    EXPECT_EQ(counter->paints, 1);
    label->setText(QStringLiteral("free"));
    runEvents();
    EXPECT_EQ(counter->paints, 2) << "not holding, repaints come as Qt sends them";
}

TEST_F(RepaintPacerTest, WithoutARefreshWhatWaitsIsPaintedAfterTheLatestWait) {
    pacer.setHolding(true);
    QElapsedTimer clock;
    clock.start();
    label->setText(QStringLiteral("kept"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter->paints > 0; }, 2000))
        << "a window whose picture is not refreshed is still painted";
    // Qt's coarse timers may fire a little early: held, not painted at once.
    EXPECT_GE(clock.elapsed(), panel::RepaintPacer::latestMs / 2);
}

class PacedWindowTest : public panel_test::WindowTest {};

// While a flight ticks every millisecond, the panel's labels are painted at
// the picture's refresh, not at every tick.
TEST_F(PacedWindowTest, TheLabelsATickRewritesArePaintedAtTheScreensPaceOnly) {
    // On the screen this time, so that the window is painted at all.
    w->hide();
    w->setAttribute(Qt::WA_DontShowOnScreen, false);
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    click(w->start);
    w->Foci1->trigger();
    w->setPlaybackRate(0); // one step every refresh period
    w->timerido->setValue(1);
    w->idolepes->setValue(1);
    PaintCounter countPaints(w->Label22);
    int refreshes = 0;
    w->Image->refreshFrame = [&, draw = w->Image->refreshFrame] {
        ++refreshes;
        return draw();
    };
    w->Timer1->setApplicationActive(true);
    click(w->ujraindit);
    ASSERT_TRUE(w->Image->pacer->isHolding()) << "ticks are coming";
    QElapsedTimer clock;
    clock.start();
    while (w->tracks().current().stepcount < 300 && clock.elapsed() < 20000 &&
           w->Timer1->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const int ticks = w->tracks().current().stepcount;
    click(w->stop);
    EXPECT_FALSE(w->Image->pacer->isHolding()) << "the flight stopped";
    ASSERT_GT(ticks, 100) << "the count changed at every one of them";
    EXPECT_GT(countPaints.paints, 0);
    EXPECT_LE(countPaints.paints, refreshes + 2) << ticks << " ticks";
    EXPECT_EQ(w->Label22->text(), QStringLiteral("Iterációszám=%1").arg(ticks - 1));
}

} // namespace
