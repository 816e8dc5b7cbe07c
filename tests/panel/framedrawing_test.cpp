#include "tick_reference.h"
#include "window_fixture.h"

#include "panel/imageview.h"
#include "panel/picturepresenter.h"
#include "panel/screenpacer.h"
#include "view/imagecanvas.h"

#include <QElapsedTimer>
#include <QImage>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QWindow>

namespace {

using panel_test::TickThatDraws;

QImage rgb(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

// Flights played by the clock, as a user sees them: the window on the screen,
// ticks every millisecond, the frames drawn on the drawing thread and the
// screen repainted piece by piece. A few hundred points show it: the step is
// chosen so that a whole flight has about 300, which at a tick a millisecond
// still come far faster than the screen's refresh.
class DrawnAsideTest : public panel_test::WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        // On the screen this time, so that what it is given can be read back.
        w->hide();
        w->setAttribute(Qt::WA_DontShowOnScreen, false);
        w->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    }

    // What the screen holds of the window now, as it was painted piece by piece.
    QImage screen() { return rgb(w->screen()->grabWindow(w->winId()).toImage()); }
};

TEST_F(DrawnAsideTest, TheScreenEndsWithThePictureOfATickThatDrew) {
    struct Case {
        const char* name;
        std::function<void(panel::TForm1&)> setUp;
        int stepMs;          // the time step ("Időlépés")
        int stopAfterPoints; // 0: to the end of the flight
    };
    const std::vector<Case> cases = {
        {"free kick with the wall and every arrow, to its end",
         [](panel::TForm1& f) {
             f.Foci1->trigger();
             f.sebessegvektor->trigger();
             f.forgastengely->trigger();
             f.szelirany->trigger();
         },
         4, 0}, // 290 points
        {"the same stopped in mid-air",
         [](panel::TForm1& f) {
             f.Foci1->trigger();
             f.sebessegvektor->trigger();
         },
         1, 300},
        {"in space with the target and the axes, to its end",
         [](panel::TForm1& f) {
             f.terben1->trigger();
             f.tengelyek->trigger();
             f.sebessegvektor->trigger();
         },
         25, 0}, // 413 points, out through a face of the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        click(w->left->start);
        c.setUp(*w);
        w->left->bar(session::BarId::idolepes)->setValue(c.stepMs);
        w->setPlaybackRate(0); // one step every refresh period
        w->left->bar(session::BarId::timerido)->setValue(1);
        click(w->left->ujraindit);
        TickThatDraws reference(*w);
        w->Timer1->setApplicationActive(true);
        QElapsedTimer clock;
        clock.start();
        while (w->Timer1->isEnabled() && clock.elapsed() < 60000) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            if (c.stopAfterPoints > 0 && w->tracks().current().stepcount >= c.stopAfterPoints)
                click(w->left->stop);
        }
        w->Timer1->setApplicationActive(false);
        ASSERT_FALSE(w->Timer1->isEnabled());
        const int points = w->tracks().current().stepcount;
        ASSERT_GT(points, 200) << "a flight of many frames";
        if (c.stopAfterPoints == 0) {
            EXPECT_NE(w->flightEnd(), sim::FlightEnd::None) << "flown to its end";
        }
        while (reference.tracks->current().stepcount < points)
            reference.tick();
        // The last frame reaches the screen at the next refresh.
        QTest::qWait(3 * w->picture().pacer().periodMs());

        const QImage expected = rgb(reference.canvas.image());
        EXPECT_TRUE(rgb(w->bitmap()->image()) == expected) << "the bitmap";
        // The screen was given the picture in pieces; drawn afresh, the whole
        // window looks the same.
        EXPECT_TRUE(screen() == rgb(w->grab().toImage())) << "the screen";
        EXPECT_TRUE(rgb(w->Image->grab().toImage()) == expected.copy(w->Image->rect()));
    }
}

} // namespace
