// A window too low for its side panels: every row of them can still be
// scrolled into view, and none of it lies under the other panel's bar.
#include "window_fixture.h"

#include "panel/sidescroller.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

namespace {

using panel_test::WindowTest;

class SideScrollerTest : public WindowTest {
  protected:
    // Whether some position of the panel's bar shows the whole of `widget`
    // inside the window's visible area.
    bool reachable(panel::SideScroller* scroller, const QWidget* widget) {
        QScrollBar* bar = scroller->bar();
        const QWidget* area = w->centralWidget();
        for (int offset = bar->minimum(); offset <= bar->maximum(); ++offset) {
            bar->setValue(offset);
            const QRect place(widget->mapTo(area, QPoint(0, 0)), widget->size());
            if (area->rect().contains(place)) return true;
        }
        return false;
    }
};

TEST_F(SideScrollerTest, EveryRowOfBothPanelsCanBeReachedInALowWindow) {
    click(w->left->start);
    w->sorfal->trigger();
    if (!shown(w->left->sorfalpanel)) w->sorfal->trigger();
    // 1920×1080 at a scale factor of 2, then 3, and a window far too small.
    for (const QSize size : {QSize(960, 540), QSize(640, 360), QSize(420, 300)}) {
        w->resize(size);
        QCoreApplication::processEvents();
        const std::vector<const QWidget*> left = {w->left->start,      w->left->szimulaltido,
                                                  w->left->Label48,    w->left->eredmeny,
                                                  w->left->sorfalszam, w->left->sorfaleltolas};
        for (const QWidget* widget : left)
            EXPECT_TRUE(reachable(w->leftScroller, widget))
                << size.height() << ": " << widget->metaObject()->className();
        for (const QWidget* widget : {w->settings->y0, w->settings->kmagnus, w->settings->sugar})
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
