#include "window_fixture.h"

#include "panel/imageview.h"
#include "view/imagecanvas.h"

#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextEdit>

namespace {

using panel_test::WindowTest;

TEST_F(WindowTest, ThePictureCoversTheWholeWindowAndTheRightPanelFollowsItsEdge) {
    w->resize(1025, 700);
    QCoreApplication::processEvents();
    EXPECT_EQ(w->Image->geometry(), QRect(0, 0, 1025, 700));
    EXPECT_EQ(w->frameState().view.cx, 512);
    EXPECT_EQ(w->frameState().view.cy, 350);
    // Both side panels are wider than their bars by the column of values
    // beside them; the right one still ends one pixel beyond the window's edge.
    EXPECT_EQ(w->settings->Panel11->x() + w->settings->Panel11->width(), 1026);
    EXPECT_EQ(w->settings->Panel11->height(), 700);
    EXPECT_EQ(w->left->Panel9->geometry().topLeft(), QPoint(0, 0));
    EXPECT_EQ(w->left->Panel9->height(), 863);
    for (QScrollBar* bar : {w->left->Zbeta, w->left->idolepes, w->left->sorfaleltolas,
                            w->settings->y0, w->settings->kmagnus, w->settings->z0cel}) {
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
        f.settings->vx0->setValue(f.settings->vx0->value() + 10);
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
        EXPECT_EQ(w->frameState().view.cx, size.width() / 2);
        EXPECT_EQ(w->frameState().view.cy, size.height() / 2);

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

// A resize during a flight neither stops it nor loses a point of it.
TEST_F(WindowTest, AResizeDuringAFlightLetsItGoOn) {
    click(w->left->start);
    w->Foci1->trigger();
    click(w->left->ujraindit);
    for (int i = 0; i < 5; ++i) w->tick();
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
        w->fajl, w->abrazolasmod,        w->peldak, w->celzas, w->tarolas, w->torol, w->nevjegy,
        w->sugo, w->languageMenu->nyelv, w->kilepes};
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
    w->settings->vy0->setValue(60);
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
    w->settings->vx0->setValue(60);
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
