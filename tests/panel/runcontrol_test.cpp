#include "window_fixture.h"

#include "sim/launch.h"
#include "sim/rk4.h"
#include "sim/run.h"

#include <QFrame>
#include <QLabel>
#include <QScrollBar>

#include <functional>
#include <string>

namespace {

using panel_test::WindowTest;

// What the run state shows: the four buttons, the timer, the menus, the
// settings column and the scale bar.
struct RunState {
    bool start, stop, tovabb, ujraindit, timer;
    bool menus;    // "Fájl", "Ábrázolás", "Példák", "Névjegy" shown and enabled
    bool tarolas;  // "Labdapálya tárolása" shown and enabled
    bool settings; // the right-hand column with the launch bars
    bool leptek;   // the scale bar enabled
    bool operator==(const RunState&) const = default;
};

std::ostream& operator<<(std::ostream& os, const RunState& s) {
    return os << "start " << s.start << " stop " << s.stop << " tovabb " << s.tovabb
              << " ujraindit " << s.ujraindit << " timer " << s.timer << " menus " << s.menus
              << " tarolas " << s.tarolas << " settings " << s.settings << " leptek " << s.leptek;
}

class RunControlTest : public WindowTest {
  protected:
    RunState state() const {
        return {w->left->start->isEnabled(),
                w->left->stop->isEnabled(),
                w->left->tovabb->isEnabled(),
                w->left->ujraindit->isEnabled(),
                w->Timer1->isEnabled(),
                available(w->fajl) && available(w->abrazolasmod) && available(w->peldak) &&
                    available(w->nevjegy),
                available(w->tarolas),
                shown(w->settings->frameOf(session::BarId::x0)),
                w->left->bar(session::BarId::leptek)->isEnabled()};
    }
};

struct StateCase {
    const char* after;
    std::function<void(panel::TForm1&)> commands;
    RunState expected;
};

TEST_F(RunControlTest, ButtonsMenusAndPanelsFollowEveryCommand) {
    const auto beallitasok = [](panel::TForm1& f) { panel_test::click(f.left->start); };
    const auto indit = [=](panel::TForm1& f) {
        beallitasok(f);
        panel_test::click(f.left->ujraindit);
    };
    const StateCase cases[] = {
        {"program start", [](panel::TForm1&) {}, {1, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"Beállítások", beallitasok, {0, 0, 0, 1, 0, 1, 0, 1, 0}},
        {"Indít", indit, {0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"Stop",
         [=](panel::TForm1& f) {
             indit(f);
             f.tick();
             panel_test::click(f.left->stop);
         },
         {1, 0, 1, 1, 0, 0, 0, 0, 0}},
        {"Tovább",
         [=](panel::TForm1& f) {
             indit(f);
             f.tick();
             panel_test::click(f.left->stop);
             panel_test::click(f.left->tovabb);
         },
         {0, 1, 0, 0, 1, 0, 0, 0, 0}},
        {"tick at the point limit",
         [=](panel::TForm1& f) {
             indit(f);
             f.tracks().current().stepcount = 2500;
             f.tick();
         },
         {1, 0, 0, 1, 0, 0, 0, 0, 0}},
        {"tick that acts on the end of the flight",
         [=](panel::TForm1& f) {
             indit(f);
             f.tick();
             f.finished() = 1;
             f.tick();
         },
         {1, 0, 0, 1, 0, 1, 1, 0, 0}},
        {"Beállítások after the end",
         [=](panel::TForm1& f) {
             indit(f);
             f.finished() = 1;
             f.tick();
             panel_test::click(f.left->start);
         },
         {0, 0, 0, 1, 0, 1, 0, 1, 0}},
    };
    for (const StateCase& c : cases) {
        SCOPED_TRACE(c.after);
        SetUp();
        c.commands(*w);
        EXPECT_EQ(state(), c.expected);
    }
}

TEST_F(RunControlTest, BeforeBeallitasokOnlyTheExitCommandIsOffered) {
    for (QAction* item : {w->fajl, w->abrazolasmod, w->peldak, w->tarolas, w->torol, w->nevjegy})
        EXPECT_FALSE(item->isVisible()) << item->text().toStdString();
    EXPECT_TRUE(available(w->kilepes));
    for (const session::BarRow& entry : session::barTable()) {
        QFrame* frame = w->left->frameOf(entry.id) ? w->left->frameOf(entry.id)
                                                   : w->settings->frameOf(entry.id);
        ASSERT_NE(frame, nullptr) << entry.name;
        EXPECT_FALSE(shown(frame)) << entry.name;
    }
    EXPECT_FALSE(shown(w->left->Panel15));
    EXPECT_TRUE(shown(w->left->startpanel));
    EXPECT_FALSE(w->settings->bar(session::BarId::z0)->isEnabled());
    EXPECT_FALSE(w->settings->bar(session::BarId::vszelz)->isEnabled());
    EXPECT_EQ(w->Timer1->interval(), 10);
}

// The window's flight must be exactly the core's flight on its own: the same
// launch, one step per tick, the step taken from the last recorded point.
TEST_F(RunControlTest, FreeKickRecordsTheCoresFlightAndBringsTheMenusBack) {
    click(w->left->start);
    w->settings->bar(session::BarId::vy0)->setValue(80);  // 30 m/s towards the goal
    w->settings->bar(session::BarId::vz0)->setValue(56);  // 6 m/s up
    w->settings->bar(session::BarId::w0z)->setValue(105); // a little side spin
    const sim::Parameters p = w->parameters();
    click(w->left->ujraindit);

    w->tick();
    EXPECT_EQ(w->left->Label22->text(), "Iterációszám=0");
    for (int i = 0; i < 9; ++i)
        w->tick();
    EXPECT_EQ(w->left->Label22->text(), "Iterációszám=9");
    // A pause in the middle leaves no gap in the recorded points.
    click(w->left->stop);
    click(w->left->tovabb);
    const int ticks = 10 + runFlight();

    auto tracks = std::make_unique<sim::TrackStore>();
    sim::BallState ball;
    sim::Readouts readouts;
    sim::FlightTicks flight;
    sim::loadForDisplay(p, ball, *tracks, readouts);
    sim::beallitasok(p, ball, *tracks);
    for (;;) {
        const sim::TickEvents events = flight.begin(tracks->current(), ball);
        flight.step(p, tracks->current(), ball, readouts);
        if (events.flightEnded || events.atPointLimit) break;
    }

    const sim::Slot& got = w->tracks().current();
    const sim::Slot& want = tracks->current();
    ASSERT_EQ(got.stepcount, want.stepcount);
    ASSERT_LT(got.stepcount, sim::maxPoints)
        << "the kick should end on its own; ball at " << w->ball().x << " " << w->ball().y << " "
        << w->ball().z << " v " << w->ball().vx << " " << w->ball().vy << " " << w->ball().vz;
    EXPECT_EQ(ticks, got.stepcount);
    for (int k = 1; k <= got.stepcount; ++k) {
        ASSERT_EQ(got.trackx[k], want.trackx[k]) << "point " << k;
        ASSERT_EQ(got.tracky[k], want.tracky[k]) << "point " << k;
        ASSERT_EQ(got.trackz[k], want.trackz[k]) << "point " << k;
    }
    EXPECT_EQ(got.trackx[1], 200);
    EXPECT_EQ(got.tracky[1], 200);
    EXPECT_EQ(got.trackz[1], 200);
    EXPECT_EQ(w->left->Label22->text().toStdString(),
              "Iterációszám=" + std::to_string(got.stepcount - 1));
    // The readouts show the extra step of the last tick.
    const sim::ReadoutTexts texts = sim::readoutTexts(readouts, ',');
    EXPECT_EQ(w->left->Label40->text().toStdString(), texts.v);
    EXPECT_EQ(w->left->Label48->text().toStdString(), texts.d);
    EXPECT_TRUE(available(w->fajl));
    EXPECT_TRUE(available(w->tarolas));
    EXPECT_FALSE(w->torol->isVisible()) << "one slot: nothing to clear";
    EXPECT_FALSE(shown(w->settings->Panel11)) << "the settings come back with Beállítások";
}

TEST_F(RunControlTest, AFlightThatNeverEndsStopsAtTheLastPointAndCannotGoOn) {
    // Free fall in a vacuum with a 1 ms step: 2.5 s, far from the floor.
    w->befoglalokockaClick();
    w->left->bar(session::BarId::idolepes)->setValue(1);
    click(w->left->ujraindit);
    EXPECT_EQ(runFlight(), sim::maxPoints);
    EXPECT_EQ(w->tracks().current().stepcount, sim::maxPoints);
    EXPECT_FALSE(w->left->tovabb->isEnabled());
    EXPECT_TRUE(w->left->start->isEnabled());
    EXPECT_TRUE(w->left->ujraindit->isEnabled());
    EXPECT_FALSE(w->fajl->isEnabled());
    EXPECT_FALSE(w->tarolas->isEnabled());

    // A stop from elsewhere (the file commands) does not offer "Tovább" for a
    // full slot, and a continuation asked for anyway records nothing.
    w->stopClick();
    EXPECT_FALSE(w->left->tovabb->isEnabled());
    w->tovabbClick();
    EXPECT_FALSE(w->Timer1->isEnabled());
    w->tick();
    EXPECT_EQ(w->tracks().current().stepcount, sim::maxPoints);
}

TEST_F(RunControlTest, KeptFlightsFillTheSlotsUpToTheTenth) {
    click(w->left->start);
    // Each flight is launched with its own speed across (vx = flight number, in
    // m/s) and runs its own number of ticks, so every slot tells which flight
    // it holds. (A new launch point would start again from slot 1.)
    const auto ticksOf = [](int flight) { return 2 + flight % 3; };
    for (int flight = 1; flight <= 11; ++flight) {
        w->settings->bar(session::BarId::vx0)->setValue(50 + flight);
        click(w->left->ujraindit);
        for (int t = 1; t < ticksOf(flight); ++t)
            w->tick();
        w->finished() = 1;
        w->tick();
        EXPECT_EQ(available(w->torol), w->tracks().track > 1) << "flight " << flight;
        w->tarolas->trigger();
        EXPECT_TRUE(available(w->torol));
        EXPECT_FALSE(w->tarolas->isEnabled());
    }
    EXPECT_EQ(w->tracks().track, 10);
    // Slots 1 to 9 keep flights 1 to 9; the eleventh flight took the tenth's place.
    for (int s = 1; s <= 10; ++s) {
        const int flight = s == 10 ? 11 : s;
        EXPECT_EQ(w->tracks().slots[s].velx[1], flight) << "slot " << s;
        EXPECT_EQ(w->tracks().slots[s].stepcount, ticksOf(flight)) << "slot " << s;
    }

    const int kept = w->tracks().slots[5].stepcount;
    w->torol->trigger();
    EXPECT_EQ(w->tracks().track, 1);
    EXPECT_FALSE(w->torol->isVisible());
    EXPECT_EQ(w->tracks().slots[5].stepcount, kept) << "older slots are only no longer drawn";
    EXPECT_EQ(w->tracks().current().stepcount, 1);
}

TEST_F(RunControlTest, LaunchBarsReloadOnlyWhileNoFlightRuns) {
    click(w->left->start);
    w->settings->bar(session::BarId::vy0)->setValue(60);
    click(w->left->ujraindit);
    w->tick();
    w->tick();
    w->settings->bar(session::BarId::vx0)->setValue(60);
    EXPECT_EQ(w->settings->bar(session::BarId::vx0)->toolTip(), "10 m/s");
    EXPECT_EQ(w->tracks().current().stepcount, 2) << "the flight goes on untouched";
    EXPECT_TRUE(w->Timer1->isEnabled());

    w->left->bar(session::BarId::timerido)->setValue(33);
    EXPECT_EQ(w->Timer1->interval(), 33) << "the period changes during the flight";

    click(w->left->stop);
    w->settings->bar(session::BarId::vx0)->setValue(61);
    EXPECT_EQ(w->tracks().current().stepcount, 1)
        << "stopped: the ball is back at its launch point";
    EXPECT_EQ(w->ball().vx, 11);
}

} // namespace
