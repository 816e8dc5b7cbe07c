#include "window_fixture.h"

#include "files/settingvalues.h"

#include <QFrame>
#include <QScrollBar>

namespace {

using panel_test::WindowTest;

class ExamplesTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(w->left->start);
    }

    QList<QAction*> exampleItems() const {
        return {w->Foci1, w->Foci2, w->Foci3, w->terben1, w->terben2, w->terben3};
    }
};

TEST_F(ExamplesTest, Foci1SetsUpTheFreeKickWithItsWall) {
    w->Foci1->trigger();
    EXPECT_EQ(w->settings->bar(session::BarId::x0)->toolTip(), QStringLiteral("2,5 m"));
    EXPECT_EQ(w->settings->bar(session::BarId::y0)->toolTip(), QStringLiteral("20 m"));
    EXPECT_EQ(w->settings->bar(session::BarId::z0)->toolTip(), QStringLiteral("0 m"));
    EXPECT_TRUE(w->sorfal->isChecked());
    EXPECT_TRUE(shown(w->left->sorfalpanel));
    EXPECT_EQ(w->left->bar(session::BarId::sorfalszam)->value(), 5);
    EXPECT_TRUE(w->focipalya->isChecked());
    EXPECT_EQ(w->left->bar(session::BarId::timerido)->value(), 1);
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 30)
        << "the view at the pitch defaults";
    for (QAction* item : exampleItems())
        EXPECT_EQ(item->isChecked(), item == w->Foci1);
    // Ready: the ball at its launch point, "Indít" available.
    EXPECT_TRUE(w->left->ujraindit->isEnabled());
    EXPECT_EQ(w->tracks().current().stepcount, 1);
    EXPECT_EQ(w->tracks().current().tracky[1], 280);
    EXPECT_TRUE(w->frameState().wall.stands);
}

TEST_F(ExamplesTest, Foci3AfterFoci2LeavesTheWallShiftWhereItWas) {
    w->Foci2->trigger();
    EXPECT_EQ(w->left->bar(session::BarId::sorfaleltolas)->value(), 9);
    w->Foci3->trigger();
    EXPECT_FALSE(w->sorfal->isChecked());
    EXPECT_FALSE(shown(w->left->sorfalpanel));
    EXPECT_EQ(w->left->bar(session::BarId::sorfaleltolas)->value(), 9);
    w->sorfal->trigger();
    EXPECT_TRUE(w->sorfal->isChecked());
    EXPECT_EQ(w->left->bar(session::BarId::sorfaleltolas)->toolTip(), QStringLiteral("-0,3 m"));
}

TEST_F(ExamplesTest, EveryExampleSetsExactlyItsRecord) {
    for (int i = 0; i < 6; ++i) {
        exampleItems()[i]->trigger();
        EXPECT_EQ(w->currentSettingValues(), panel::TForm1::examples()[std::size_t(i)].values)
            << panel::TForm1::examples()[std::size_t(i)].caption;
        EXPECT_EQ(w->befoglalokocka->isChecked(), i >= 3);
    }
    EXPECT_EQ(w->left->bar(session::BarId::leptek)->value(), 50);
    EXPECT_EQ(w->left->bar(session::BarId::nagyitas)->value(), 15)
        << "the view at the space defaults";
}

TEST_F(ExamplesTest, TargetAndWallMarkersOfARecord) {
    struct Case {
        int mode, wall, shift, tx, ty, tz;
        bool target, sorfal;
        int shiftAfter;
    } cases[] = {
        // The last target entry decides the check mark.
        {1, -1, -1, 300, 300, 0, false, false, 10},
        {1, -1, -1, 0, 300, 320, true, false, 10},
        // A space record with a wall checks "Sorfal" although it is hidden there.
        {1, 4, 0, -1, -1, -1, false, true, 10},
        // No target on the pitch, whatever the entries say; shift 0 keeps the bar.
        {-1, 4, 0, 300, 300, 205, false, true, 10},
        {-1, 4, 13, -1, -1, -1, false, true, 13},
    };
    for (const Case& c : cases) {
        files::SettingValues v = w->currentSettingValues();
        v[1] = c.mode;
        v[5] = c.wall;
        v[6] = c.shift;
        v[23] = c.tx;
        v[24] = c.ty;
        v[25] = c.tz;
        w->settingvalues = v;
        w->adatbeallitasok();
        EXPECT_EQ(w->celpont->isChecked(), c.target) << c.tx << " " << c.ty << " " << c.tz;
        EXPECT_EQ(w->sorfal->isChecked(), c.sorfal);
        EXPECT_EQ(w->left->bar(session::BarId::sorfaleltolas)->value(), c.shiftAfter);
        if (c.target) {
            EXPECT_EQ(w->settings->bar(session::BarId::x0cel)->value(), 200)
                << "entry 23 at 0 leaves the bar";
        }
    }
}

TEST_F(ExamplesTest, AnExampleStopsARunningFlight) {
    w->Foci1->trigger();
    click(w->left->ujraindit);
    w->tick();
    ASSERT_TRUE(w->Timer1->isEnabled());
    w->Foci2->trigger();
    EXPECT_FALSE(w->Timer1->isEnabled());
    EXPECT_EQ(w->tracks().current().stepcount, 1);
}

} // namespace
