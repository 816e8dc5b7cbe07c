#include "window_fixture.h"

#include <QScrollBar>
#include <QSignalSpy>

#include <functional>

namespace {

using panel_test::barNamed;
using panel_test::WindowTest;

class ControlsTest : public WindowTest {
  protected:
    void SetUp() override {
        WindowTest::SetUp();
        click(w->left->start);
    }
    // Three kept slots, so that a reset of `track` shows.
    void keepThreeSlots() {
        w->tarolasClick();
        w->tarolasClick();
        ASSERT_EQ(w->tracks().track, 3);
    }
};

TEST_F(ControlsTest, AValueAlreadyHeldRunsNoHandler) {
    keepThreeSlots();
    w->ball().x = -1;
    w->settings->bar(session::BarId::z0)->setValue(200);
    EXPECT_EQ(w->tracks().track, 3);
    EXPECT_EQ(w->ball().x, -1) << "no reload of the launch";
    w->settings->bar(session::BarId::z0)->setValue(210);
    EXPECT_EQ(w->tracks().track, 1);
    EXPECT_EQ(w->ball().z, 210);
}

TEST_F(ControlsTest, AProgrammedPositionIsClampedIntoTheRange) {
    w->left->bar(session::BarId::idolepes)->setValue(10);
    w->left->bar(session::BarId::idolepes)->setValue(100);
    EXPECT_EQ(w->left->bar(session::BarId::idolepes)->value(), 25);
    EXPECT_EQ(w->left->bar(session::BarId::idolepes)->toolTip(), "25 ms");
    w->settings->bar(session::BarId::sugar)->setValue(-7);
    EXPECT_EQ(w->settings->bar(session::BarId::sugar)->value(), 1);
    EXPECT_EQ(w->settings->bar(session::BarId::sugar)->toolTip(), "1 cm");
}

TEST_F(ControlsTest, ANarrowedRangeMovesThePositionAndRunsTheHandlerOnce) {
    keepThreeSlots();
    w->settings->bar(session::BarId::x0)->setValue(360);
    keepThreeSlots();
    QSignalSpy changes(w->settings->bar(session::BarId::x0), &QScrollBar::valueChanged);
    w->settings->bar(session::BarId::x0)->setMaximum(300);
    EXPECT_EQ(w->settings->bar(session::BarId::x0)->value(), 300);
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(w->settings->bar(session::BarId::x0)->toolTip(), "25 m");
    EXPECT_EQ(w->tracks().track, 1);
    EXPECT_EQ(w->ball().x, 300);
    w->settings->bar(session::BarId::x0)->setMaximum(320); // widening keeps the position
    EXPECT_EQ(changes.count(), 1);
}

struct HintCase {
    const char* name;
    std::function<QScrollBar*(panel::TForm1&)> bar;
    int position;
    const char* hint;
};

// The hints with the Hungarian decimal comma.
TEST_F(ControlsTest, HintsShowTheValueInItsUnit) {
    const auto bar = [](const char* name) {
        return [name](panel::TForm1& f) { return barNamed(f, name); };
    };
    const HintCase cases[] = {
        {"wall shift left end", bar("sorfaleltolas"), 0, "-3 m"},
        {"wall shift centre", bar("sorfaleltolas"), 10, "0 m"},
        {"wall shift 0.9 without rounding noise", bar("sorfaleltolas"), 13, "0,9 m"},
        {"wall shift right end", bar("sorfaleltolas"), 20, "3 m"},
        {"no medium", bar("kozegsuruseg"), 0, "0 kg/m3"},
        {"air", bar("kozegsuruseg"), 129, "1,29 kg/m3"},
        {"densest medium", bar("kozegsuruseg"), 1000, "10 kg/m3"},
        {"launch across", bar("x0"), 210, "2,5 m"},
        {"launch along", bar("y0"), 0, "-50 m"},
        {"target", bar("x0cel"), 190, "-2,5 m"},
        {"velocity", bar("vz0"), 100, "50 m/s"},
        {"wind", bar("vszelx"), 0, "-50 m/s"},
        {"spin", bar("w0y"), 0, "-100 1/s"},
        {"ball density", bar("labdasuruseg"), 1000, "1000 kg/m3"},
        {"radius", bar("sugar"), 100, "100 cm"},
        {"Magnus", bar("kmagnus"), 10, "10"},
        {"wall players", bar("sorfalszam"), 10, "10 fő"},
        {"view angle", bar("Zbeta"), 360, "360"},
        {"zoom", bar("nagyitas"), 75, "75"},
        {"refresh", bar("timerido"), 1, "1 ms"},
        {"scale", bar("leptek"), 400, "400 m"},
    };
    for (const HintCase& c : cases) {
        SCOPED_TRACE(c.name);
        QScrollBar* b = c.bar(*w);
        b->setValue(c.position);
        EXPECT_EQ(b->toolTip().toStdString(), c.hint);
    }
}

TEST_F(ControlsTest, StartHintsMatchTheStartPositions) {
    EXPECT_EQ(w->left->bar(session::BarId::leptek)->toolTip().toStdString(), "100 m");
    EXPECT_EQ(w->settings->bar(session::BarId::kozegsuruseg)->toolTip().toStdString(),
              "1,29 kg/m3");
    // The target's floor position, 200 box units below the centre at 4 a metre.
    EXPECT_EQ(w->settings->bar(session::BarId::z0cel)->toolTip().toStdString(), "-50 m");
    EXPECT_EQ(w->left->bar(session::BarId::sorfaleltolas)->toolTip().toStdString(), "0 m");
    EXPECT_EQ(w->left->bar(session::BarId::sorfalszam)->toolTip().toStdString(), "3 fő");
    EXPECT_EQ(w->left->bar(session::BarId::Zbeta)->toolTip().toStdString(), "75");
}

TEST_F(ControlsTest, AScaleChangeRewritesEveryPositionHintWithoutMovingTheBars) {
    w->befoglalokockaClick(); // the scale bar is enabled in the space scene
    w->settings->bar(session::BarId::y0)->setValue(201);
    w->settings->bar(session::BarId::x0cel)->setValue(100);
    keepThreeSlots();
    w->left->bar(session::BarId::leptek)->setValue(1);
    EXPECT_EQ(w->settings->bar(session::BarId::y0)->toolTip(), "0,0025 m");
    EXPECT_EQ(w->settings->bar(session::BarId::x0cel)->toolTip(), "-0,25 m");
    EXPECT_EQ(w->settings->bar(session::BarId::x0)->toolTip(), "0 m");
    EXPECT_EQ(w->settings->bar(session::BarId::y0)->value(), 201);
    EXPECT_EQ(w->settings->bar(session::BarId::x0cel)->value(), 100);
    EXPECT_EQ(w->tracks().track, 1);
    EXPECT_EQ(w->parameters().leptek, 1);
}

} // namespace
