// A window too low for its side panels: every row of them can still be
// scrolled into view, and none of it lies under the other panel's bar.
#include "window_fixture.h"

#include "panel/sidescroller.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

using panel_test::WindowTest;

class SideScrollerTest : public WindowTest {
  protected:
    // Whether the whole of `widget` is painted in the window's visible area:
    // inside it, and cut by none of the panels it lies in.
    bool wholeInView(const QWidget* widget) const {
        const QWidget* area = w->centralWidget();
        const QRect place(widget->mapTo(area, QPoint(0, 0)), widget->size());
        for (const QWidget* p = widget->parentWidget(); p && p != area; p = p->parentWidget())
            if (!QRect(p->mapTo(area, QPoint(0, 0)), p->size()).contains(place)) return false;
        return area->rect().contains(place);
    }
    // Whether some position of the panel's bar shows the whole of `widget`.
    bool reachable(panel::SideScroller* scroller, const QWidget* widget) {
        QScrollBar* bar = scroller->bar();
        for (int offset = bar->minimum(); offset <= bar->maximum(); ++offset) {
            bar->setValue(offset);
            if (wholeInView(widget)) return true;
        }
        return false;
    }
    // The bars of the run and the settings shown in a side panel.
    std::vector<QScrollBar*> barsOf(const QWidget* panel) const {
        std::vector<QScrollBar*> bars;
        for (QScrollBar* bar : panel->findChildren<QScrollBar*>())
            if (bar->isVisibleTo(w.get()) && bar->orientation() == Qt::Horizontal)
                bars.push_back(bar);
        return bars;
    }
};

// On the screens of a classroom at every scale factor (the tests run again at
// 1.5, 2 and 3): each side panel scrolled to its end shows its last bar whole,
// and every bar of it can be scrolled into view whole.
TEST_F(SideScrollerTest, EveryBarIsReachableOnAClassroomScreen) {
    click(w->left->start);
    if (!w->sorfal->isChecked()) w->sorfal->trigger();
    const double scale = w->devicePixelRatioF();
    for (const QSize screen : {QSize(1280, 720), QSize(1920, 1080)}) {
        w->resize(int(screen.width() / scale), int(screen.height() / scale));
        QCoreApplication::processEvents();
        const std::pair<panel::SideScroller*, const QWidget*> sides[] = {
            {w->leftScroller, w->left->Panel9}, {w->rightScroller, w->settings->Panel11}};
        for (const auto& [scroller, panel] : sides) {
            const std::vector<QScrollBar*> bars = barsOf(panel);
            ASSERT_GT(bars.size(), 4u);
            const QScrollBar* lowest = *std::max_element(
                bars.begin(), bars.end(), [panel](const QScrollBar* a, const QScrollBar* b) {
                    return a->mapTo(panel, QPoint(0, 0)).y() < b->mapTo(panel, QPoint(0, 0)).y();
                });
            scroller->bar()->setValue(scroller->bar()->maximum());
            EXPECT_TRUE(wholeInView(lowest))
                << screen.width() << " at " << scale << ": " << lowest->objectName().toStdString();
            for (const QScrollBar* bar : bars)
                EXPECT_TRUE(reachable(scroller, bar))
                    << screen.width() << " at " << scale << ": " << bar->objectName().toStdString();
        }
    }
}

TEST_F(SideScrollerTest, EveryRowOfBothPanelsCanBeReachedInALowWindow) {
    click(w->left->start);
    w->sorfal->trigger();
    if (!shown(w->left->sorfalpanel)) w->sorfal->trigger();
    // 1920×1080 at a scale factor of 2, then 3, and a window far too small.
    for (const QSize size : {QSize(960, 540), QSize(640, 360), QSize(420, 300)}) {
        w->resize(size);
        QCoreApplication::processEvents();
        const std::vector<const QWidget*> left = {w->left->start,
                                                  w->left->szimulaltido,
                                                  w->left->Label48,
                                                  w->left->eredmeny,
                                                  w->left->bar(session::BarId::sorfalszam),
                                                  w->left->bar(session::BarId::sorfaleltolas)};
        for (const QWidget* widget : left)
            EXPECT_TRUE(reachable(w->leftScroller, widget))
                << size.height() << ": " << widget->metaObject()->className();
        for (const QWidget* widget :
             {w->settings->bar(session::BarId::y0), w->settings->bar(session::BarId::kmagnus),
              w->settings->bar(session::BarId::sugar)})
            EXPECT_TRUE(reachable(w->rightScroller, widget)) << size.height();
        EXPECT_TRUE(w->leftScroller->bar()->isVisible());
    }
    // Tall enough again: no bar, the panels back at the top.
    w->resize(1200, 1000);
    QCoreApplication::processEvents();
    EXPECT_FALSE(w->leftScroller->bar()->isVisible());
    EXPECT_EQ(w->left->Panel9->y(), 0);
    EXPECT_EQ(w->settings->Panel11->y(), 0);
}

TEST_F(SideScrollerTest, TheBarGoesAndComesWithItsPanel) {
    click(w->left->start);
    w->resize(800, 400);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->rightScroller->bar()->isVisible());
    click(w->left->ujraindit); // a flight hides the settings
    EXPECT_FALSE(w->rightScroller->bar()->isVisible());
    EXPECT_TRUE(w->leftScroller->bar()->isVisible());
}

} // namespace

namespace {

// A turn of the wheel over a bar of a panel that scrolls scrolls the panel
// and leaves the bar alone; over a panel that fits, the bar takes it.
TEST_F(SideScrollerTest, TheWheelOverAScrollingPanelScrollsOnlyThePanel) {
    click(w->left->start);
    const auto turn = [](QWidget* over) {
        const QPointF at(over->width() / 2.0, over->height() / 2.0);
        QWheelEvent down(at, over->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                         Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(over, &down);
    };
    w->resize(800, 400);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w->leftScroller->bar()->isVisible());
    for (QScrollBar* bar :
         {w->left->bar(session::BarId::nagyitas), w->settings->bar(session::BarId::vx0)}) {
        const int zoom = bar->value();
        const int panelAt = bar->mapTo(w->centralWidget(), QPoint(0, 0)).y();
        turn(bar);
        EXPECT_EQ(bar->value(), zoom) << bar->objectName().toStdString();
        EXPECT_LT(bar->mapTo(w->centralWidget(), QPoint(0, 0)).y(), panelAt)
            << "the panel moved up";
    }
    w->resize(1200, 1000);
    QCoreApplication::processEvents();
    ASSERT_FALSE(w->leftScroller->bar()->isVisible());
    const int zoom = w->left->bar(session::BarId::nagyitas)->value();
    turn(w->left->bar(session::BarId::nagyitas));
    EXPECT_NE(w->left->bar(session::BarId::nagyitas)->value(), zoom)
        << "the bar's own wheel where nothing scrolls";
}

} // namespace
