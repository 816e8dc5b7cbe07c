#include "window_fixture.h"

#include "panel/imageview.h"
#include "panel/plotsdock.h"
#include "panel/sidescroller.h"
#include "pitch/goal.h"
#include "plots/plotswidget.h"
#include "view/imagecanvas.h"
#include "view/projection.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>

#include <cstdio>
#include <functional>
#include <string>

namespace {

using panel_test::WindowTest;

// The scene's centre the window should have: the middle of what shows of the
// picture between the side panels (and their scroll bars) that are shown.
QPoint uncoveredCentre(panel::TForm1& f) {
    const QWidget* area = f.centralWidget();
    int from = 0, to = area->width();
    if (f.left->Panel9->isVisible()) from = f.left->Panel9->x() + f.left->Panel9->width();
    if (f.leftScroller->bar()->isVisible()) from += f.leftScroller->bar()->width();
    if (f.settings->Panel11->isVisible()) to = f.settings->Panel11->x();
    if (f.rightScroller->bar()->isVisible()) to -= f.rightScroller->bar()->width();
    return {from + (to - from) / 2, area->height() / 2};
}

QPoint centre(panel::TForm1& f) {
    return {f.frameState().view.cx, f.frameState().view.cy};
}

TEST_F(WindowTest, ThePictureCoversTheWholeWindowAndTheRightPanelFollowsItsEdge) {
    w->resize(1025, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Image->geometry(), QRect(0, 0, 1025, 700));
    // The scene is centred between the two panels, in the part of the picture
    // above the window's lower edge.
    EXPECT_EQ(centre(*w), uncoveredCentre(*w));
    EXPECT_GT(w->frameState().view.cx, w->left->Panel9->width());
    EXPECT_LT(w->frameState().view.cx, w->settings->Panel11->x());
    EXPECT_EQ(w->frameState().view.cy, w->centralWidget()->height() / 2);
    // Both side panels are wider than their bars by the column of values
    // beside them; the right one still ends one pixel beyond the window's edge.
    EXPECT_EQ(w->settings->Panel11->x() + w->settings->Panel11->width(), 1026);
    EXPECT_GE(w->settings->Panel11->height(), 700);
    EXPECT_EQ(w->left->Panel9->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w->left->Panel9->height(), 863);
    for (QScrollBar* bar :
         {w->left->bar(session::BarId::Zbeta), w->left->bar(session::BarId::idolepes),
          w->left->bar(session::BarId::sorfaleltolas), w->settings->bar(session::BarId::y0),
          w->settings->bar(session::BarId::kmagnus), w->settings->bar(session::BarId::z0cel)}) {
        const QWidget* label = w->valueLabel(bar);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->x(), bar->geometry().right()) << "beside the bar, on its right";
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width());
        const QWidget* side = bar->parentWidget()->parentWidget();
        EXPECT_LE(label->mapTo(side, QPoint(label->width(), 0)).x(), side->width());
    }
}

// The picture follows the window: after a resize the bitmap has the new size,
// the view is centred on it, and it holds what a window made at that size shows
// for the same flights, the kept one included.
TEST_F(WindowTest, ThePictureIsMadeAnewAtTheWindowsNewSize) {
    const auto flyAndKeep = [this](panel::TForm1& f) {
        click(f.left->start);
        f.Foci1->trigger();
        click(f.left->ujraindit);
        while (f.Timer1->isEnabled())
            f.tick();
        f.tarolas->trigger();
        f.settings->bar(session::BarId::vx0)
            ->setValue(f.settings->bar(session::BarId::vx0)->value() + 10);
        click(f.left->ujraindit);
        for (int i = 0; i < 12; ++i)
            f.tick();
    };
    flyAndKeep(*w);
    ASSERT_EQ(w->bitmap()->image().size(), QSize(width, height));

    for (const QSize size : {QSize(1024, 700), QSize(1600, 1000), QSize(640, 900)}) {
        w->resize(size);
        QCoreApplication::processEvents();
        ASSERT_EQ(w->bitmap()->image().size(), size);
        // Where the open part is wide enough for the goal about its middle;
        // a narrower one moves the centre so that the goal stays in view.
        if (size.width() >= 1024) {
            EXPECT_EQ(centre(*w), uncoveredCentre(*w)) << size.width();
        }

        panel::TForm1 fresh;
        fresh.setAttribute(Qt::WA_DontShowOnScreen);
        fresh.resize(size);
        fresh.show();
        QCoreApplication::processEvents();
        fresh.Timer1->setApplicationActive(false);
        flyAndKeep(fresh);
        fresh.stopClick();
        w->stopClick();
        EXPECT_TRUE(w->bitmap()->image() == fresh.bitmap()->image()) << size.width();
        w->tovabbClick();
    }
}

// Whether the window, as the screen shows it, has a pixel of `wanted` within
// 3 pixels of the picture's point `p`, where the picture shows through.
bool shownNear(panel::TForm1& f, const QImage& screen, QPoint p,
               const std::function<bool(QRgb)>& wanted) {
    const QImage picture = f.bitmap()->image();
    const QPoint onScreen = f.Image->mapTo(&f, p);
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const QPoint q = onScreen + QPoint(dx, dy);
            const QPoint inPicture = p + QPoint(dx, dy);
            if (!screen.rect().contains(q) || !picture.rect().contains(inPicture)) continue;
            const QRgb c = screen.pixel(q);
            if (wanted(c) && c == picture.pixel(inPicture)) return true;
        }
    return false;
}

// The scene is centred on what no panel covers: the goal's posts and the ball
// are on the screen, neither under the left panel nor under the settings nor
// under the plots, as they are in the picture saved. With the plots open the
// part left between the panels and the plots was about 210 pixels wide at
// 1024×768 and 70 at 900×600, too narrow for the goal.
TEST_F(WindowTest, TheGoalAndTheBallAreInViewBetweenThePanels) {
    click(w->left->start);
    w->Foci1->trigger();
    const auto white = [](QRgb c) { return c == qRgb(255, 255, 255); };
    const auto yellow = [](QRgb c) { return c == qRgb(255, 255, 0); };
    // The plots opened in a small window, then the window made larger and
    // smaller again, and the plots closed.
    const std::pair<QSize, bool> cases[] = {{QSize(900, 600), true},   {QSize(1024, 768), true},
                                            {QSize(1600, 900), true},  {QSize(900, 600), true},
                                            {QSize(1024, 768), false}, {QSize(1600, 900), false}};
    for (const auto& [size, plotsOpen] : cases) {
        w->resize(size);
        QCoreApplication::processEvents();
        if (w->plotsDock->isVisible() != plotsOpen) w->plotsDock->grafikonok->trigger();
        QCoreApplication::processEvents();
        ASSERT_EQ(w->plotsDock->isVisible(), plotsOpen);
        const std::string where = std::to_string(size.width()) + "x" +
                                  std::to_string(size.height()) +
                                  (plotsOpen ? " with the plots" : " without the plots");
        const view::ViewState& view = w->frameState().view;
        const QImage screen = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(screen.size(), size);
        for (const double side : {view::goalHalfWidth, -view::goalHalfWidth})
            for (const double up : {0.0, -view::goalHeight}) {
                const view::ScreenPoint post = view::projectpoint(view, side, view::goalLine, up);
                EXPECT_TRUE(shownNear(*w, screen, {post.x, post.y}, white))
                    << where << " post " << side << " " << up;
            }
        const sim::Slot& slot = w->tracks().current();
        const view::ScreenPoint ball =
            view::projectpoint(view, slot.trackx[1] - sim::center, slot.tracky[1] - sim::center,
                               sim::center - slot.trackz[1]);
        EXPECT_TRUE(shownNear(*w, screen, {ball.x, ball.y}, yellow)) << where;
        // The picture itself still spans the window's picture area, and the
        // plots keep a width to be read.
        EXPECT_EQ(w->bitmap()->image().size(), w->Image->size());
        if (plotsOpen) {
            EXPECT_GE(w->plotsDock->width(), w->plotsDock->widget()->minimumWidth()) << where;
            EXPECT_LE(w->plotsDock->geometry().right(), size.width()) << where;
        }
    }
}

// The centre follows the panels shown: a launch hides the settings and the
// scene moves to the middle of the wider part left; "Beállítások" brings both back.
TEST_F(WindowTest, TheSceneFollowsTheSettingsPanelShownOrHidden) {
    click(w->left->start);
    w->Foci1->trigger();
    const QPoint withSettings = centre(*w);
    EXPECT_EQ(withSettings, uncoveredCentre(*w));
    click(w->left->ujraindit);
    EXPECT_FALSE(w->settings->Panel11->isVisible());
    EXPECT_EQ(centre(*w), uncoveredCentre(*w));
    EXPECT_GT(centre(*w).x(), withSettings.x());
    runFlight();
    EXPECT_EQ(centre(*w), uncoveredCentre(*w));
    click(w->left->start);
    EXPECT_EQ(centre(*w), withSettings);
    // The picture is drawn anew about it: the ball, back at the launch point,
    // is where the centre puts it.
    const sim::Slot& slot = w->tracks().current();
    const view::ScreenPoint ball =
        view::projectpoint(w->frameState().view, slot.trackx[1] - sim::center,
                           slot.tracky[1] - sim::center, sim::center - slot.trackz[1]);
    EXPECT_EQ(w->bitmap()->image().pixel(ball.x, ball.y), qRgb(255, 255, 0));
}

// A resize during a flight neither stops it nor loses a point of it.
TEST_F(WindowTest, AResizeDuringAFlightLetsItGoOn) {
    click(w->left->start);
    w->Foci1->trigger();
    click(w->left->ujraindit);
    for (int i = 0; i < 5; ++i)
        w->tick();
    const int before = w->tracks().current().stepcount;
    w->resize(900, 650);
    QCoreApplication::processEvents();
    w->resize(1, 1);
    QCoreApplication::processEvents();
    w->resize(1200, 800);
    QCoreApplication::processEvents();
    EXPECT_TRUE(w->Timer1->isEnabled());
    EXPECT_EQ(w->tracks().current().stepcount, before);
    w->tick();
    EXPECT_EQ(w->tracks().current().stepcount, before + 1);
    runFlight();
    EXPECT_EQ(w->bitmap()->image().size(), QSize(1200, 800));
    EXPECT_NE(w->flightEnd(), sim::FlightEnd::None);
}

TEST_F(WindowTest, WindowIsBorderlessAndNamed) {
    EXPECT_EQ(w->windowTitle(), "Csavarlabda");
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w->font().pixelSize(), 11);
    const QList<QAction*> bar = w->menuBar()->actions();
    const QList<QAction*> order = {
        w->fajl,    w->abrazolasmod, w->peldak,  w->celzas, w->eredmenyterkep,
        w->tarolas, w->torol,        w->nevjegy, w->sugo,   w->languageMenu->nyelv,
        w->kilepes};
    EXPECT_EQ(bar, order);
}

TEST_F(WindowTest, TheAboutMemoOpensAndClosesOverThePicture) {
    click(w->left->start);
    EXPECT_FALSE(shown(w->Memo1));
    w->nevjegy->trigger();
    EXPECT_TRUE(shown(w->Memo1));
    EXPECT_EQ(w->Memo1->x(), w->left->Panel9->width()) << "just right of the left panel";
    EXPECT_TRUE(w->Memo1->isReadOnly());
    // The credits, then the version, the licence and a summary.
    EXPECT_EQ(w->Memo1->document()->blockCount(), 15);
    w->nevjegy->trigger();
    EXPECT_FALSE(shown(w->Memo1));

    w->nevjegy->trigger();
    QTest::mouseClick(w->Memo1->viewport(), Qt::LeftButton);
    EXPECT_FALSE(shown(w->Memo1));
}

TEST_F(WindowTest, ExitAsksAndNoLeavesAFlightRunning) {
    click(w->left->start);
    w->settings->bar(session::BarId::vy0)->setValue(60);
    click(w->left->ujraindit);
    w->tick();
    answerYes = false;
    w->kilepes->trigger();
    EXPECT_EQ(exitQuestions, 1);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(w->Timer1->isEnabled());
    EXPECT_EQ(w->tracks().current().stepcount, 1);

    answerYes = true;
    w->kilepes->trigger();
    EXPECT_EQ(quits, 1);
}

TEST_F(WindowTest, ReadoutsShowTheLaunchWithTheDecimalComma) {
    w->settings->bar(session::BarId::vx0)->setValue(60);
    click(w->left->start);
    EXPECT_EQ(w->left->Label40->text(), "v= 10,0 m/s");
    EXPECT_EQ(w->left->Label41->text(), "a= 0,0 m/s2");
    EXPECT_EQ(w->left->Label46->text(), "0,0  1/s");
    EXPECT_EQ(w->left->Label45->text(), "0,0  1/s2");
    EXPECT_EQ(w->left->Label48->text(), "d= 50,0 m");
    EXPECT_EQ(w->left->Label44->text(), "ω=");
    EXPECT_EQ(w->left->Label42->text(), "β=");
}

} // namespace
