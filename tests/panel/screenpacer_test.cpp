#include "window_fixture.h"

#include "panel/imageview.h"
#include "panel/picturepresenter.h"
#include "panel/screenpacer.h"

#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTest>

#include <string>
#include <vector>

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

class ScreenPacerTest : public ::testing::Test {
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
    panel::ScreenPacer pacer{&window};
    std::unique_ptr<PaintCounter> counter;
};

TEST_F(ScreenPacerTest, HoldingKeepsTheRepaintsUntilThePictureIsRefreshed) {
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

// Many requests in one period give one beat that refreshes the picture and the
// plots together; the next beat comes no sooner than a period after it.
TEST_F(ScreenPacerTest, AtMostOneBeatPerPeriodForEverythingAsked) {
    QElapsedTimer clock;
    std::vector<qint64> pictures, plots;
    pacer.showPicture = [&] {
        pictures.push_back(clock.elapsed());
        return true;
    };
    pacer.showPlots = [&] { plots.push_back(clock.elapsed()); };
    pacer.setPeriodMs(40);
    clock.start();
    for (int i = 0; i < 100; ++i) {
        pacer.requestPicture();
        pacer.requestPlots();
    }
    EXPECT_TRUE(pictures.empty()) << "never inside the code that asked";
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.size() >= 1; }, 2000));
    EXPECT_EQ(pictures.size(), 1u);
    EXPECT_EQ(plots.size(), 1u) << "in the same beat";
    for (int i = 0; i < 100; ++i) {
        pacer.requestPlots();
        pacer.requestPicture();
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return pictures.size() >= 2; }, 2000));
    QTest::qWait(60);
    ASSERT_EQ(pictures.size(), 2u);
    ASSERT_EQ(plots.size(), 2u);
    EXPECT_GE(pictures[1] - pictures[0], 40);
    EXPECT_EQ(pacer.plotRefreshes(), 2);
    EXPECT_GE(pacer.shortestPlotIntervalMs(), 40);
}

// Plots asked for while the picture's frame is drawn come in that same beat,
// not a period later; the held repaints are painted after both.
TEST_F(ScreenPacerTest, PlotsAskedByThePictureComeInItsBeat) {
    pacer.setPeriodMs(1000); // a later beat would come a second later
    pacer.setHolding(true);
    std::vector<std::string> order;
    QElapsedTimer clock;
    clock.start();
    qint64 pictureAt = -1, plotsAt = -1;
    pacer.showPicture = [&] {
        order.push_back("picture");
        pictureAt = clock.elapsed();
        EXPECT_EQ(counter->paints, 0);
        pacer.requestPlots();
        return true;
    };
    pacer.showPlots = [&] {
        order.push_back("plots");
        plotsAt = clock.elapsed();
        label->setText(QStringLiteral("plotted"));
    };
    label->setText(QStringLiteral("kept"));
    runEvents();
    pacer.requestPicture();
    ASSERT_TRUE(QTest::qWaitFor([&] { return order.size() >= 2; }, 3000));
    EXPECT_EQ(order, (std::vector<std::string>{"picture", "plots"}));
    EXPECT_LT(plotsAt - pictureAt, 500) << "not a period later";
    runEvents();
    EXPECT_EQ(counter->paints, 1) << "the kept repaint and the plots' one, painted with the beat";
    QTest::qWait(60);
    EXPECT_EQ(order.size(), 2u) << "nothing more was asked";
}

// While the frame is still being drawn elsewhere, the held repaints wait for it.
TEST_F(ScreenPacerTest, APictureNotShownYetKeepsTheRepaintsBack) {
    pacer.setPeriodMs(5);
    pacer.setHolding(true);
    int beats = 0;
    pacer.showPicture = [&] {
        ++beats;
        return false;
    };
    label->setText(QStringLiteral("kept"));
    runEvents();
    pacer.requestPicture();
    ASSERT_TRUE(QTest::qWaitFor([&] { return beats > 0; }, 2000));
    EXPECT_EQ(counter->paints, 0) << "the frame has not arrived";
    pacer.paintNow(); // it arrives
    EXPECT_EQ(counter->paints, 1);
}

TEST_F(ScreenPacerTest, WhatWaitsIsPaintedWhenHoldingStops) {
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

TEST_F(ScreenPacerTest, WithoutARefreshWhatWaitsIsPaintedAfterTheLatestWait) {
    pacer.setHolding(true);
    QElapsedTimer clock;
    clock.start();
    label->setText(QStringLiteral("kept"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter->paints > 0; }, 2000))
        << "a window whose picture is not refreshed is still painted";
    // Qt's coarse timers may fire a little early: held, not painted at once.
    EXPECT_GE(clock.elapsed(), panel::ScreenPacer::latestMs / 2);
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
    click(w->left->start);
    w->Foci1->trigger();
    w->setPlaybackRate(0); // one step every refresh period
    w->left->bar(session::BarId::timerido)->setValue(1);
    w->left->bar(session::BarId::idolepes)->setValue(1);
    PaintCounter countPaints(w->left->Label22);
    int refreshes = 0;
    w->picture().pacer().showPicture = [&, draw = w->picture().pacer().showPicture] {
        ++refreshes;
        return draw();
    };
    w->Timer1->setApplicationActive(true);
    click(w->left->ujraindit);
    ASSERT_TRUE(w->picture().pacer().isHolding()) << "ticks are coming";
    QElapsedTimer clock;
    clock.start();
    while (w->tracks().current().stepcount < 300 && clock.elapsed() < 20000 &&
           w->Timer1->isEnabled())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    const int ticks = w->tracks().current().stepcount;
    click(w->left->stop);
    EXPECT_FALSE(w->picture().pacer().isHolding()) << "the flight stopped";
    ASSERT_GT(ticks, 100) << "the count changed at every one of them";
    EXPECT_GT(countPaints.paints, 0);
    EXPECT_LE(countPaints.paints, refreshes + 2) << ticks << " ticks";
    EXPECT_EQ(w->left->Label22->text(), QStringLiteral("Iterációszám=%1").arg(ticks - 1));
}

} // namespace
