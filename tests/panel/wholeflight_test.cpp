// The core's whole flight is the window's flight: same points, same end.
#include "window_fixture.h"

#include "sim/flight.h"

#include <memory>

namespace {

using panel_test::WindowTest;

class WholeFlightTest : public WindowTest {};

TEST_F(WholeFlightTest, EqualsTheTickByTickFlightOfEveryExample) {
    click(w->left->start);
    auto track = std::make_unique<sim::Slot>();
    for (const panel::TForm1::Example& example : panel::TForm1::examples()) {
        SCOPED_TRACE(example.caption);
        w->applyExampleNamed(example.caption);
        const sim::FlightOutcome outcome = sim::flyWholeFlight(w->parameters(), *track);
        click(w->left->ujraindit);
        runFlight();
        const sim::Slot& slot = w->tracks().current();
        ASSERT_EQ(outcome.points, slot.stepcount);
        EXPECT_EQ(outcome.end, w->flightEnd());
        EXPECT_GT(outcome.points, 2);
        for (int k = 1; k <= slot.stepcount; ++k) {
            ASSERT_EQ(track->trackx[k], slot.trackx[k]) << k;
            ASSERT_EQ(track->tracky[k], slot.tracky[k]) << k;
            ASSERT_EQ(track->trackz[k], slot.trackz[k]) << k;
            ASSERT_EQ(track->time[k], slot.time[k]) << k;
            ASSERT_EQ(track->velx[k], slot.velx[k]) << k;
            ASSERT_EQ(track->vely[k], slot.vely[k]) << k;
            ASSERT_EQ(track->velz[k], slot.velz[k]) << k;
            ASSERT_EQ(track->spinx[k], slot.spinx[k]) << k;
            ASSERT_EQ(track->spiny[k], slot.spiny[k]) << k;
            ASSERT_EQ(track->spinz[k], slot.spinz[k]) << k;
        }
    }
}

} // namespace
