#include "window_fixture.h"

#include "panel/imageview.h"
#include "view/imagecanvas.h"

#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

using panel_test::WindowTest;

class ViewMouseTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(w->left->start);
    }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held) {
        QMouseEvent event(type, QPointF(at), w->Image->mapToGlobal(QPointF(at)), button, held,
                          Qt::NoModifier);
        QApplication::sendEvent(w->Image, &event);
    }

    // A left-button drag from `from` by `by`, in a few moves as a hand makes it.
    void drag(QPoint from, QPoint by) {
        send(QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        for (int k = 1; k <= 4; ++k)
            send(QEvent::MouseMove, from + by * k / 4, Qt::NoButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
    }

    void wheel(int delta) {
        const QPointF at(500, 400);
        QWheelEvent event(at, w->Image->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w->Image, &event);
    }

    void doubleClick(QPoint at) {
        send(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        send(QEvent::MouseButtonDblClick, at, Qt::LeftButton, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
    }
};

// Two pixels turn the view one degree: to the right turns the azimuth on,
// downwards tilts the view down onto the scene; the azimuth goes round, the tilt stops at its ends.
TEST_F(ViewMouseTest, ADragTurnsTheViewAsTheBarsWouldAndThePictureIsTheBarsPicture) {
    struct Case {
        QPoint by;
        int zbeta, xalfa;
        const char* hint;
    };
    const Case cases[] = {
        {{60, 20}, 105, 25, "105"}, {{-170, 0}, 350, 15, "350"}, // 75 - 85 degrees, round past 0
        {{600, 0}, 15, 15, "15"},                                // 75 + 300 degrees, round past 360
        {{1, 1}, 75, 15, "75"},   // half a degree is not yet a degree
        {{0, 400}, 75, 90, "75"}, // straight down from above at most
        {{0, -100}, 75, 0, "75"},
    };
    auto byHand = std::make_unique<panel::TForm1>();
    byHand->setAttribute(Qt::WA_DontShowOnScreen);
    byHand->resize(width, height);
    byHand->show();
    QCoreApplication::processEvents();
    click(byHand->left->start);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.by.x() << ", " << c.by.y());
        w->left->bar(session::BarId::Zbeta)->setValue(75);
        w->left->bar(session::BarId::Xalfa)->setValue(15);
        drag({500, 400}, c.by);
        EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), c.zbeta);
        EXPECT_EQ(w->left->bar(session::BarId::Xalfa)->value(), c.xalfa);
        EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->toolTip(), QString::fromUtf8(c.hint));
        EXPECT_EQ(w->valueLabel(w->left->bar(session::BarId::Zbeta))->text(),
                  QString::fromUtf8(c.hint));

        byHand->left->bar(session::BarId::Zbeta)->setValue(c.zbeta);
        byHand->left->bar(session::BarId::Xalfa)->setValue(c.xalfa);
        EXPECT_TRUE(w->bitmap()->image() == byHand->bitmap()->image());
    }
}

TEST_F(ViewMouseTest, TheWheelZoomsOnePositionANotchAndTheDoubleClickBringsBackTheView) {
    wheel(240); // two notches away from the user: nearer
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 32);
    EXPECT_EQ(w->valueLabel(w->left->bar(session::BarId::nagyitas))->text(), "32");
    wheel(-120);
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 31);
    wheel(60); // half a notch, as a fine wheel gives: nothing yet
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 31);
    wheel(60);
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 32);
    wheel(-120 * 100); // held at the far end
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 15);

    struct Mode {
        QAction* panel::TForm1::*item;
        int zoom;
    };
    for (const Mode& mode :
         {Mode{&panel::TForm1::focipalya, 30}, Mode{&panel::TForm1::befoglalokocka, 15}}) {
        ((*w).*mode.item)->trigger();
        w->left->bar(session::BarId::Zbeta)->setValue(200);
        w->left->bar(session::BarId::Xalfa)->setValue(60);
        w->left->bar(session::BarId::nagyitas)
            ->setValue(w->left->bar(session::BarId::nagyitas)->maximum());
        w->left->bar(session::BarId::leptek)
            ->setValue(w->left->bar(session::BarId::leptek)->maximum() - 5);
        const int leptek = w->left->bar(session::BarId::leptek)->value();
        doubleClick({400, 300});
        EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), 75);
        EXPECT_EQ(w->left->bar(session::BarId::Xalfa)->value(), 15);
        EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), mode.zoom);
        EXPECT_EQ(w->left->bar(session::BarId::leptek)->value(), leptek)
            << "only the view comes back";
    }
}

TEST_F(ViewMouseTest, TheViewTurnsWhileAFlightRunsIsPausedOrHasEndedAndTheFlightIsLeftAlone) {
    w->Foci1->trigger();
    click(w->left->ujraindit);
    for (int k = 0; k < 5; ++k)
        w->tick();
    drag({500, 400}, {20, 0});
    wheel(120);
    EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), 85);
    EXPECT_TRUE(w->Timer1->isEnabled()) << "the flight goes on";
    w->tick();
    EXPECT_EQ(w->tracks().current().stepcount, 6);

    click(w->left->stop);
    drag({500, 400}, {20, 0});
    doubleClick({500, 400});
    EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), 75);
    EXPECT_FALSE(w->Timer1->isEnabled()) << "a paused flight stays paused";
    EXPECT_TRUE(w->left->tovabb->isEnabled());

    click(w->left->tovabb);
    runFlight();
    const int points = w->tracks().current().stepcount;
    drag({500, 400}, {-20, 10});
    EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->value(), 65);
    EXPECT_EQ(w->left->bar(session::BarId::Xalfa)->value(), 20);
    EXPECT_FALSE(w->Timer1->isEnabled()) << "an ended flight is not started again";
    EXPECT_EQ(w->tracks().current().stepcount, points);
}

TEST_F(ViewMouseTest, TheCursorShowsWhenThePictureCanBeDragged) {
    auto fresh = std::make_unique<panel::TForm1>();
    fresh->setAttribute(Qt::WA_DontShowOnScreen);
    fresh->resize(width, height);
    fresh->show();
    QCoreApplication::processEvents();
    QMouseEvent hover(QEvent::MouseMove, QPointF(500, 400), QPointF(500, 400), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(fresh->Image, &hover);
    EXPECT_EQ(fresh->Image->cursor().shape(), Qt::ArrowCursor) << "nothing to turn yet";
    // Nor does a drag turn the hidden bars before "Beállítások".
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(500, 400), QPointF(500, 400),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fresh->Image, &press);
    QMouseEvent move(QEvent::MouseMove, QPointF(560, 400), QPointF(560, 400), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(fresh->Image, &move);
    EXPECT_EQ(fresh->left->bar(session::BarId::Zbeta)->value(), 75);

    send(QEvent::MouseMove, {500, 400}, Qt::NoButton, Qt::NoButton);
    EXPECT_EQ(w->Image->cursor().shape(), Qt::OpenHandCursor);
    send(QEvent::MouseButtonPress, {500, 400}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_EQ(w->Image->cursor().shape(), Qt::ClosedHandCursor);
    send(QEvent::MouseButtonRelease, {500, 400}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(w->Image->cursor().shape(), Qt::OpenHandCursor);
}

} // namespace
